#pragma once
// The coroutine library under the names of C++20. The browser build's standard library
// predates <coroutine> and offers the same types as <experimental/coroutine>; its compiler
// looks the promise traits up there, so the names are brought into std for our code only.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
