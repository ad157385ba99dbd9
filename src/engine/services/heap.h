#pragma once
// The heap's handling of large buffers (pictures, sounds): each comes straight from the system
// and goes back to it when freed, so that a long play does not keep the peak of every scene it
// has loaded. (glibc's allocator otherwise raises its threshold after each large free and serves
// the next large buffers from a heap that never shrinks: 8 levels peaked 21% above one.)
namespace engine {

void ReturnLargeBuffersToTheSystem();

}  // namespace engine
