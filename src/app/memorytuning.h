#pragma once

// Keeps freed memory in the process for reuse instead of handing it back to the system at once,
// for the commands: they encode, write and decode whole note lists and exports in buffers of
// several megabytes, and on virtual machines where fresh pages are expensive to fault in,
// giving them back after each use made the work several times slower. The window does not
// call it: at 100,000 notes the kept memory cost it about 12 MB.
void tuneMemoryAllocator();
