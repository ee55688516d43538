// The errors that our code throws, and what can be asked of one that was caught.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <functional>

namespace vesk {

using ErrorPtr = std::exception_ptr;

class Error : public std::exception {
public:
  explicit Error(const QString& message) : m_message(message.toUtf8()) {}

  QString message() const { return QString::fromUtf8(m_message); }
  const char* what() const noexcept override { return m_message.constData(); }

private:
  QByteArray m_message;
};

// A caller passed a value that the operation cannot take.
struct ArgumentError : Error {
  using Error::Error;
};

// The operation cannot run in the object's present state.
struct StateError : Error {
  using Error::Error;
};

// Text or data does not have the expected form.
struct FormatError : Error {
  using Error::Error;
};

struct FileError : Error {
  using Error::Error;
};

struct TimeoutError : Error {
  using Error::Error;
};

// The awaited task will never finish, because its owner has gone.
struct Abandoned : Error {
  Abandoned() : Error("The task's owner has gone") {}
};

// The error's message.
QString toText(const ErrorPtr& error);

// Calls `visit` when the error is an E, and tells whether it was. (Rethrowing may copy, so no pointer
// escapes.)
template <class E, class Visit>
bool visitError(const ErrorPtr& error, Visit visit) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const E& matched) {
    visit(matched);
    return true;
  } catch (...) {
    return false;
  }
}

template <class E>
bool isError(const ErrorPtr& error) {
  return visitError<E>(error, [](const E&) {});
}

// Where an error ends up that no caller is left to handle: a task nobody awaited, a callback that threw.
void reportUncaught(const ErrorPtr& error);
using UncaughtErrorHook = std::function<void(const ErrorPtr&)>;
UncaughtErrorHook exchangeUncaughtErrorHook(UncaughtErrorHook hook);

}  // namespace vesk
