#pragma once

#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"
#include "playtest/Playtest.h"
#include "playtest/ScreenReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cobalt
{
inline constexpr std::array kAllLanguages{SystemLanguage::Korean,
                                          SystemLanguage::English,
                                          SystemLanguage::Japanese,
                                          SystemLanguage::ChineseSimplified,
                                          SystemLanguage::ChineseTraditional,
                                          SystemLanguage::Spanish};

/// The whole game against the real backend, for a test. Playtest has its time, taps and restarts; the game's own state
/// is reached through Main. A sound that no clip bears fails the test.
/// The words of the text that belong to another language than that one: Hangul outside Korean, and outside English and
/// Spanish any run of two or more Latin letters but the words that every language shares and the grades' letters.
std::vector<std::string> ForeignWords(std::string_view text, int language);

class TestGame : public Playtest
{
public:
    struct Setup
    {
        double jewels = 0;
        SystemLanguage language = SystemLanguage::English;
        uint64_t seed = 1;
        Settings settings;
    };

    /// The floors' stories wait for taps, so a test plays without them unless it calls this at the title.
    void PlayWithStories();

    /// At the title.
    explicit TestGame(Options options = {});

    /// Logged in, with the first floor's battle under way and the mine at rest.
    static TestGame InBattle(const Setup& setup) { return TestGame(setup, true); }
    static TestGame InBattle() { return InBattle({}); }

    /// Logged in, with the menus up over a battle that stands still: for tests of windows.
    static TestGame InLobby(const Setup& setup) { return TestGame(setup, false); }
    static TestGame InLobby() { return InLobby({}); }

    /// From the title, by taps, until the floor's battle is under way. It closes the welcome-back window.
    void LogIn();

    /// Waits for the control, as a window may still be sliding in, and taps it.
    void Tap(const std::string& name, int index = 0);

    /// Long enough for a window to have come or gone, and for a request to have its reply.
    void Settle() { Wait(0.6f); }

    double Jewels() const { return User().m_Jewel->m_Value; }
    bool IsOpen(const std::string& windowClass) const;
    bool CanTap(const std::string& name) const;

    /// Whether some visible label holds the text.
    bool Shows(std::string_view text) const;
    bool ShowsMessage(int message) const;

    /// The text of the message box that is up, if one is.
    std::optional<std::string> MessageBox() const;

    /// Fails the test for each shown label that does not fit its box, is drawn over another text of its window, or has
    /// a character that the font lacks.
    void ExpectLabelsFit() const;

    /// Shows a toast, lets it slide in, and fails the test for each named control of those windows that it covers.
    void ExpectToastClearOf(const std::vector<std::string>& windows);

    /// Fails the test for each shown label with a word of another language: Hangul outside Korean, or an English word
    /// outside English and Spanish. What the player or the server named, and each language's name for itself, are as
    /// they were written.
    void ExpectLabelsInTheLanguage() const;

    /// How many requests of that command have been posted to the main server since the last start.
    int Requests(const std::string& command) const;

    /// The value of a key in the last request of that command.
    std::string LastSent(const std::string& command, const std::string& key) const;

    /// The clips that have been played since the last start.
    const std::vector<std::string>& Sounds() const { return m_Sounds; }

protected:
    void OnLaunch() override;

private:
    TestGame(const Setup& setup, bool fights);

    std::vector<std::string> m_Requests;
    std::vector<std::string> m_Sounds;
    /// The floor of each story, by slot.
    std::vector<int> m_StoryFloors;
};
} // namespace cobalt
