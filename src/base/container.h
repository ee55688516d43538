// Holds everything that lasts as long as the client: each service is made on first use, and tests replace
// any.
//
//   inline constexpr Provider<Devices> devicesProvider{"devicesProvider"};   beside the class
//   Devices& devices = container.get(devicesProvider);                       anywhere
#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/context.h"

namespace vesk {

class Container;

// Without a factory the service is constructed from the container, or from nothing.
template <class T>
struct Provider {
  using Service = T;

  std::shared_ptr<T> create(Container& container) const {
    if (factory) return factory(container);
    if constexpr (std::is_constructible_v<T, Container&> && !std::is_aggregate_v<T>) {
      return std::make_shared<T>(container);
    } else if constexpr (std::is_default_constructible_v<T> && std::is_class_v<T>) {
      return std::make_shared<T>();
    } else {
      throw StateError(QString("override ") + name);
    }
  }

  const char* name;
  std::shared_ptr<T> (*factory)(Container&) = nullptr;
};

// The factory of a provider whose service is an interface.
template <class Interface, class Implementation>
std::shared_ptr<Interface> implementedBy(Container& container) {
  return Provider<Implementation>{""}.create(container);
}

// The name of a type as the code spells it, without the namespace.
QString typeName(const std::type_info& type);

// How a service reads in the developer log: its own account of itself, or else the name of its type.
template <class T>
QString describedService(const T& service) {
  if constexpr (requires {
                  { service.describe() } -> std::convertible_to<QString>;
                }) {
    return service.describe();
  } else {
    return typeName(typeid(T));
  }
}

class ProviderObserver {
public:
  virtual ~ProviderObserver() = default;

  virtual void didAddProvider(const char* name, const QString& value) = 0;
  virtual void didUpdateProvider(const char* name, const QString& previous, const QString& next) = 0;
  virtual void didDisposeProvider(const char* name) = 0;
};

class Container : public Owner {
public:
  Container() = default;
  ~Container();  // Ends every service's tasks, then destroys the services, newest first.

  // Takes a Provider, or anything with its three members, such as a Preference.
  template <class P>
  typename P::Service& get(const P& provider) {
    using Service = typename P::Service;
    void* service = find(&provider);
    if (!service) service = create(&provider, provider.name, [&] { return entry(provider.create(*this)); });
    return *static_cast<Service*>(service);
  }

  // Only before the provider's first use.
  template <class T>
  T& override(const Provider<T>& provider, std::type_identity_t<std::shared_ptr<T>> service) {
    create(&provider, provider.name, [&] { return entry(service); });
    return *service;
  }

  template <class T>
  T& overrideValue(const Provider<T>& provider, std::type_identity_t<T> value) {
    return override(provider, std::make_shared<T>(std::move(value)));
  }

  // Whether the service has been made, without making it.
  bool has(const auto& provider) const { return find(&provider) != nullptr; }

  void setObserver(std::unique_ptr<ProviderObserver> observer) { m_observer = std::move(observer); }
  ProviderObserver* observer() const { return m_observer.get(); }

private:
  struct Entry {
    std::shared_ptr<void> service;
    QString (*describe)(const void* service) = nullptr;
    Owner* owner = nullptr;
    const void* key = nullptr;
    const char* name = nullptr;
  };

  template <class T>
  static Entry entry(std::shared_ptr<T> service) {
    const auto describe = [](const void* made) { return describedService(*static_cast<const T*>(made)); };
    if constexpr (std::is_base_of_v<Owner, T> || std::is_polymorphic_v<T>) {
      return {service, describe, dynamic_cast<Owner*>(service.get())};
    } else {
      return {service, describe};
    }
  }

  void* find(const void* key) const;
  void* create(const void* key, const char* name, const std::function<Entry()>& make);

  std::unique_ptr<ProviderObserver> m_observer;
  std::unordered_map<const void*, void*> m_services;  // Null while the service is being made.
  std::vector<Entry> m_entries;
};

}  // namespace vesk
