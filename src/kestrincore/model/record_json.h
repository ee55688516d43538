// A record names its JSON members once, in a `forEachField(Is<Record> auto&, visit)` that serves both for
// writing a const record and for reading into a mutable one.
#pragma once

#include <concepts>

namespace vesk {

template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

}  // namespace vesk
