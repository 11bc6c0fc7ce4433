// The libFuzzer target for the reader of Plexara's own files.
#include "tests/fuzz/exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Exercise({data, size}, FileNative);
    return 0;
}
