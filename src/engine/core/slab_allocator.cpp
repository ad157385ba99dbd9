/*
 * Serves small blocks from per-size free lists and 64 KiB chunks; sizes above 1024 bytes go to the
 * global operator new. Blocks carry no header, so Free needs the same size that Allocate was given
 * to find the right list. Chunks are kept until the static Slabs object is destroyed.
 */
#include "engine/core/slab_allocator.h"

#include <array>
#include <new>
#include <vector>

namespace engine::slab {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kMaxSize = 1024;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeNode {
    FreeNode* next;
};

struct SizeClass {
    FreeNode* free = nullptr;
    char* cursor = nullptr;
    char* end = nullptr;
};

struct Slabs {
    std::array<SizeClass, kMaxSize / kGranule + 1> classes;
    std::vector<char*> chunks;
    ~Slabs() {
        for (char* c : chunks) ::operator delete(c, std::align_val_t(kGranule));
    }
};

Slabs& Get() {
    static Slabs slabs;
    return slabs;
}

// Rounds up to whole granules: 40 bytes gives (40 + 15) / 16 = 3, a 48-byte block.
std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

}  // namespace

void* Allocate(std::size_t size) {
    if (size > kMaxSize) return ::operator new(size);
    Slabs& s = Get();
    SizeClass& c = s.classes[ClassOf(size)];
    if (c.free) {
        FreeNode* n = c.free;
        c.free = n->next;
        return n;
    }
    std::size_t bytes = ClassOf(size) * kGranule;
    // A tail too short for one block stays unused: 48-byte blocks leave the last 16 bytes of a
    // chunk.
    if (!c.cursor || static_cast<std::size_t>(c.end - c.cursor) < bytes) {
        char* chunk = static_cast<char*>(::operator new(kChunkBytes, std::align_val_t(kGranule)));
        s.chunks.push_back(chunk);
        c.cursor = chunk;
        c.end = chunk + kChunkBytes;
    }
    void* p = c.cursor;
    c.cursor += bytes;
    return p;
}

void Free(void* p, std::size_t size) {
    if (!p) return;
    if (size > kMaxSize) {
        ::operator delete(p);
        return;
    }
    SizeClass& c = Get().classes[ClassOf(size)];
    // The link lives in the freed block itself, which the next Allocate of this class hands out
    // first.
    c.free = new (p) FreeNode{c.free};
}

}  // namespace engine::slab
