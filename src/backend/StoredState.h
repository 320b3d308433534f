#pragma once

#include <string>
#include <string_view>

namespace cobalt::backend
{
/// A save's state as the database keeps it: its JSON text in one zstd frame, which puts a late game's state of 17 KB on
/// one page instead of five, and so a fifth of the bytes into the log and onto the disk. The faster packers that were
/// tried, LZ4 and zstd's negative levels, leave it on two pages: a save alone was answered a little sooner, but many
/// at once were a fifth fewer a second.
struct StoredState
{
    /// Compresses the text; this runs on the caller's thread, before its request queues for the writer.
    static StoredState Of(std::string_view json);

    /// The text back from a column's value: a compressed one, or the plain text that servers stored before.
    /// Throws when the value is neither.
    static std::string Text(std::string_view value, bool compressed);

    std::string bytes;
};
} // namespace cobalt::backend
