// A library that the leak checker's test loads at run time, so that its variable gets a block of
// thread-local storage of its own in each thread that reads it, made when the thread first does.
extern "C" __attribute__((visibility("default"))) int* PalvoroThreadValue() {
  static thread_local int value;
  return &value;
}
