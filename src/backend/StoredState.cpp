#include "backend/StoredState.h"

#include <memory>
#include <stdexcept>

#include <zstd.h>

namespace cobalt::backend
{
namespace
{
/// The fastest level that still fits a late game's state on one page.
constexpr int kLevel = 1;

/// A state larger than this is refused as damaged rather than unpacked: no form the server takes is near it.
constexpr unsigned long long kLargestText = 64ULL << 20;

struct FreeContext
{
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};
} // namespace

StoredState StoredState::Of(std::string_view json)
{
    // A context keeps its tables from one state to the next, so each thread keeps one. Each frame carries the length
    // of its text, so that reading it back needs no guess, and a checksum, so that a damaged state is refused rather
    // than read as other numbers.
    thread_local const std::unique_ptr<ZSTD_CCtx, FreeContext> context = [] {
        std::unique_ptr<ZSTD_CCtx, FreeContext> made(ZSTD_createCCtx());
        if (!made || ZSTD_isError(ZSTD_CCtx_setParameter(made.get(), ZSTD_c_compressionLevel, kLevel)) ||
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

std::string StoredState::Text(std::string_view value, bool compressed)
{
    if (!compressed)
        return std::string(value);

    thread_local const std::unique_ptr<ZSTD_DCtx, FreeContext> context(ZSTD_createDCtx());
    if (!context)
        throw std::bad_alloc();

    const unsigned long long size = ZSTD_getFrameContentSize(value.data(), value.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN || size > kLargestText)
        throw std::runtime_error("a stored state is damaged");
    std::string text(size, '\0');
    const size_t read = ZSTD_decompressDCtx(context.get(), text.data(), text.size(), value.data(), value.size());
    if (ZSTD_isError(read) || read != size)
        throw std::runtime_error("a stored state is damaged");
    return text;
}
} // namespace cobalt::backend
