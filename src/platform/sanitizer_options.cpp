// What the address sanitizer's runtime is told before anything else runs, in the sanitizer build only. The
// environment's ASAN_OPTIONS still comes after these and may change them.
#ifdef __SANITIZE_ADDRESS__

// The leak checker keeps a record of each thread's blocks of thread-local storage for libraries loaded at run
// time, so as to look through them for pointers. It guesses a block's length from a header that an older C
// library put in front of it; this one takes the block from malloc and puts no header there. Where the block
// happens to start just past a page, the checker takes the allocator's own bookkeeping for the header, and at
// exit it reads from nowhere and dies in the middle of the check (OpenGL's shader compiler keeps such a block
// on the main thread). Every other guess gives the length nought, so the check loses nothing without the
// record.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

#endif
