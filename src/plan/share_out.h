// Work on many homes shared out between two threads, where the build has
// threads (LEDGERWICK_THREADS); a build without them, such as WebAssembly
// without pthreads, does it all on the calling thread.
#pragma once

#include <cstddef>
#include <exception>

#ifdef LEDGERWICK_THREADS
#include <thread>
#endif

namespace ledgerwick::plan_detail {

// Calls work(i) for every i below count, each once; work must only touch
// what belongs to its i.  An exception of either thread reaches the caller.
template <typename Work>
void shareOut(std::size_t count, const Work& work) {
#ifdef LEDGERWICK_THREADS
  if (count > 1) {
    std::exception_ptr secondFailed;
    std::thread second([&] {
      try {
        for (std::size_t i = 1; i < count; i += 2) work(i);
      } catch (...) {
        secondFailed = std::current_exception();
      }
    });
    try {
      for (std::size_t i = 0; i < count; i += 2) work(i);
    } catch (...) {
      second.join();
      throw;
    }
    second.join();
    if (secondFailed) std::rethrow_exception(secondFailed);
    return;
  }
#endif
  for (std::size_t i = 0; i < count; ++i) work(i);
}

}  // namespace ledgerwick::plan_detail
