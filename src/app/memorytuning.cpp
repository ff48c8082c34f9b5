#include "app/memorytuning.h"

#include <malloc.h>

void tuneMemoryAllocator()
{
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024); // the largest glibc accepts
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}
