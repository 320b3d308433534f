#pragma once

#include <string>
#include <string_view>

namespace cobalt::backend
{
/// A save's state as the database keeps it: its JSON text in one compressed frame, which puts a late game's state of
/// 17 KB on one or two pages instead of five, and so a fifth to two fifths of the bytes into the log and the disk.
struct StoredState
{
    enum class Packing
    {
        /// LZ4: two pages for a late game, in about half the time. For a save that is answered as soon as it is
        /// written, which waits for the packing.
        Fast,
        /// zstd: one page. For a save that waits for others to be written first, and so packs in that time what
        /// would otherwise slow the one thread that writes, and the disk.
        Tight
    };

    /// Compresses the text; this runs on the caller's thread, before its request queues for the writer.
    static StoredState Of(std::string_view json, Packing packing = Packing::Tight);

    /// The text back from a column's value: a compressed one, of either packing, or the plain text that servers
    /// stored before. Throws when the value is none of them, or damaged.
    static std::string Text(std::string_view value, bool compressed);

    std::string bytes;
};
} // namespace cobalt::backend
