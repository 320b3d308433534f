#pragma once

// The short ways of telling the player something.

#include <string>

namespace cobalt
{
void ShowToast(std::string_view text);

/// A message of the message table, by id.
void ShowToast(int message);

/// Queues a box with an OK button.
void ShowMessageBox(std::string text);
void ShowMessageBox(int message);

/// Whether the player has that many jewels. If not, a toast says so.
bool HasJewelsOrToast(double price);

/// The same, and takes them.
bool SpendJewelsOrToast(double price);
} // namespace cobalt
