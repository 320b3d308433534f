#pragma once

#include "engine/widgets/Label.h"

/// The game's colours, text styles and measures. Layouts name these, never a number of their own for the same thing.
namespace cobalt::theme
{
constexpr Color Ink = Color::Hex(0x0B1020);
constexpr Color PanelBlue = Color::Hex(0x16213E);
constexpr Color RaisedBlue = Color::Hex(0x22345F);
constexpr Color Cobalt = Color::Hex(0x2F6BFF);
constexpr Color Gold = Color::Hex(0xFFC940);
constexpr Color Ruby = Color::Hex(0xFF4D6D);
constexpr Color Green = Color::Hex(0x45D483);
constexpr Color White = Color::Hex(0xF2F5FF);
constexpr Color Mist = Color::Hex(0x9FB0D9);

constexpr TextStyle Body{.size = 24, .color = White};
constexpr TextStyle Small = Body.Sized(19);
constexpr TextStyle Quiet = Body.Sized(20).Colored(Mist);
constexpr TextStyle Heading = Body.Sized(27).Outlined();
constexpr TextStyle Title = Body.Sized(34).Outlined().OneLine();
constexpr TextStyle Banner = Body.Sized(56).Colored(Gold).Outlined().OneLine();
constexpr TextStyle Price = Body.Sized(24).Colored(Gold).Outlined().OneLine();
constexpr TextStyle OnButton = Body.Sized(26).Outlined();
/// For text over a picture or the battlefield.
constexpr TextStyle Overlay = Body.Sized(19).Outlined(0.14f).OneLine();

constexpr float Margin = 16;
constexpr float Gap = 10;
constexpr float ButtonHeight = 72;
constexpr float SmallestControl = 56;

/// The bar of currencies along the top of the screen, which stays above the windows.
constexpr float CurrencyBarHeight = 56;
constexpr float WindowWidth = 616;
constexpr float TallestWindow = 1160;
} // namespace cobalt::theme
