#include "backend/StoredState.h"

#include <memory>
#include <stdexcept>

#include <lz4frame.h>
#include <zstd.h>

namespace cobalt::backend
{
namespace
{
/// The fastest level that still fits a late game's state on one page.
constexpr int kZstdLevel = 1;

/// A state larger than this is refused as damaged rather than unpacked: no form the server takes is near it.
constexpr unsigned long long kLargestText = 64ULL << 20;

/// How each frame begins.
constexpr std::string_view kZstdMagic = "\x28\xB5\x2F\xFD";
constexpr std::string_view kLz4Magic = "\x04\x22\x4D\x18";

struct FreeContext
{
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
    void operator()(LZ4F_cctx* context) const { LZ4F_freeCompressionContext(context); }
    void operator()(LZ4F_dctx* context) const { LZ4F_freeDecompressionContext(context); }
};

template <class Context>
using Owned = std::unique_ptr<Context, FreeContext>;

std::runtime_error Damaged()
{
    return std::runtime_error("a stored state is damaged");
}

void CheckLz4(size_t result)
{
    if (LZ4F_isError(result))
        throw std::runtime_error(std::string("cannot compress a state: ") + LZ4F_getErrorName(result));
}

// Each frame carries the length of its text, so that reading it back needs no guess, and a checksum, so that a damaged
// state is refused rather than read as other numbers. A context keeps its tables from one state to the next, so each
// thread keeps its own.

StoredState Tight(std::string_view json)
{
    thread_local const Owned<ZSTD_CCtx> context = [] {
        Owned<ZSTD_CCtx> made(ZSTD_createCCtx());
        if (!made || ZSTD_isError(ZSTD_CCtx_setParameter(made.get(), ZSTD_c_compressionLevel, kZstdLevel)) ||
            ZSTD_isError(ZSTD_CCtx_setParameter(made.get(), ZSTD_c_checksumFlag, 1)))
            throw std::bad_alloc();
        return made;
    }();

    StoredState state;
    state.bytes.resize(ZSTD_compressBound(json.size()));
    const size_t size = ZSTD_compress2(context.get(), state.bytes.data(), state.bytes.size(), json.data(), json.size());
    if (ZSTD_isError(size))
        throw std::runtime_error(std::string("cannot compress a state: ") + ZSTD_getErrorName(size));
    state.bytes.resize(size);
    return state;
}

StoredState Fast(std::string_view json)
{
    thread_local const Owned<LZ4F_cctx> context = [] {
        LZ4F_cctx* made = nullptr;
        CheckLz4(LZ4F_createCompressionContext(&made, LZ4F_VERSION));
        return Owned<LZ4F_cctx>(made);
    }();

    LZ4F_preferences_t preferences{};
    preferences.frameInfo.contentSize = json.size();
    preferences.frameInfo.contentChecksumFlag = LZ4F_contentChecksumEnabled;
    // Blocks are written as they fill, so that the room to leave is little more than the text.
    preferences.autoFlush = 1;

    StoredState state;
    state.bytes.resize(LZ4F_compressFrameBound(json.size(), &preferences));
    char* const start = state.bytes.data();
    const size_t room = state.bytes.size();
    size_t written = LZ4F_compressBegin(context.get(), start, room, &preferences);
    CheckLz4(written);
    const size_t body =
        LZ4F_compressUpdate(context.get(), start + written, room - written, json.data(), json.size(), nullptr);
    CheckLz4(body);
    written += body;
    const size_t end = LZ4F_compressEnd(context.get(), start + written, room - written, nullptr);
    CheckLz4(end);
    state.bytes.resize(written + end);
    return state;
}

std::string FromTight(std::string_view value)
{
    thread_local const Owned<ZSTD_DCtx> context(ZSTD_createDCtx());
    if (!context)
        throw std::bad_alloc();

    const unsigned long long size = ZSTD_getFrameContentSize(value.data(), value.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN || size > kLargestText)
        throw Damaged();
    std::string text(size, '\0');
    const size_t read = ZSTD_decompressDCtx(context.get(), text.data(), text.size(), value.data(), value.size());
    if (ZSTD_isError(read) || read != size)
        throw Damaged();
    return text;
}

std::string FromFast(std::string_view value)
{
    thread_local const Owned<LZ4F_dctx> owned = [] {
        LZ4F_dctx* made = nullptr;
        if (LZ4F_isError(LZ4F_createDecompressionContext(&made, LZ4F_VERSION)))
            throw std::bad_alloc();
        return Owned<LZ4F_dctx>(made);
    }();
    LZ4F_dctx* const context = owned.get();
    // A damaged frame leaves the context midway: it starts afresh for the next.
    const auto damaged = [&] {
        LZ4F_resetDecompressionContext(context);
        return Damaged();
    };

    LZ4F_frameInfo_t frame{};
    size_t header = value.size();
    if (LZ4F_isError(LZ4F_getFrameInfo(context, &frame, value.data(), &header)) || frame.contentSize == 0 ||
        frame.contentSize > kLargestText)
        throw damaged();

    std::string text(frame.contentSize, '\0');
    size_t filled = 0;
    for (size_t at = header;;)
    {
        size_t out = text.size() - filled;
        size_t in = value.size() - at;
        const size_t left = LZ4F_decompress(context, text.data() + filled, &out, value.data() + at, &in, nullptr);
        if (LZ4F_isError(left) || (in == 0 && out == 0 && left != 0))
            throw damaged();
        filled += out;
        at += in;
        // The frame has ended, and so must the value, with the text whole.
        if (left == 0)
        {
            if (at != value.size() || filled != text.size())
                throw damaged();
            return text;
        }
    }
}
} // namespace

StoredState StoredState::Of(std::string_view json, Packing packing)
{
    return packing == Packing::Fast ? Fast(json) : Tight(json);
}

std::string StoredState::Text(std::string_view value, bool compressed)
{
    if (!compressed)
        return std::string(value);
    if (value.starts_with(kZstdMagic))
        return FromTight(value);
    if (value.starts_with(kLz4Magic))
        return FromFast(value);
    throw Damaged();
}
} // namespace cobalt::backend
