// Handlers run from Qt's signals, filters and event overrides. A failure must
// not unwind through Qt's own frames, so it is caught at that boundary and
// handed to the application, whose notify() reports it once the current event
// is done.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

namespace kestavola {

void DeferFailure(std::exception_ptr failure);

template <typename F>
auto Guarded(F handler) {
  return [handler = std::move(handler)](auto&&... args) {
    try {
      if constexpr (std::is_invocable_v<F&, decltype(args)...>)
        handler(std::forward<decltype(args)>(args)...);
      else
        handler();  // signal arguments the handler does not need
    } catch (...) {
      DeferFailure(std::current_exception());
    }
  };
}

}  // namespace kestavola
