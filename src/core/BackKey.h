#pragma once

namespace cobalt
{
/// Answers a message box with No, or else closes the first visible window of a fixed order, or else the frontmost other
/// window that has a close button, or else asks to quit.
void AnswerBackKey();
} // namespace cobalt
