/*
 * Runs the resource builder as a separate program on small source trees in a temporary folder,
 * then checks what it makes, leaves alone, removes and complains about. A test writes sources,
 * calls Build, and looks at the returned complaints or at the output folder. Sources and output
 * stay in place between builds of one test, which is what lets a second build be compared with the
 * first.
 */
#include "engine/platform/Files.h"
#include "engine/render/Image.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace cobalt
{
namespace
{
namespace fs = std::filesystem;
using testing::HasSubstr;

class ResourceBuilder : public testing::Test
{
protected:
    void Write(const fs::path& file, const std::string& text)
    {
        create_directories((m_Sources / file).parent_path());
        Files::WriteAtomically(m_Sources / file, text);
    }

    /// Runs the builder and returns its complaints, which it has exactly when it fails.
    std::string Build()
    {
        // The shell truncates the log on each run, so complaints of an earlier build cannot leak
        // into this one. Success with complaints and failure without any both fail the test.
        const fs::path log = m_Folder.Path() / "log";
        const int status =
            std::system(fmt::format("'{}/cobalt-resources' '{}' '{}' 2>'{}'", Files::ProgramFolder().string(),
                                    m_Sources.string(), m_Output.string(), log.string())
                            .c_str());
        const std::string complaints = Files::Read(log).value();
        EXPECT_EQ(status == 0, complaints.empty()) << complaints;
        return complaints;
    }

    /// The built files of a folder whose names start so.
    std::vector<fs::path> Built(const char* folder, const char* start)
    {
        // The folder must exist, since the iterator throws otherwise. Its order is unspecified, so
        // callers index the result only where they expect a single match.
        std::vector<fs::path> files;
        for (const fs::path& file : fs::directory_iterator(m_Output / folder))
        {
            if (file.filename().string().starts_with(start))
                files.push_back(file);
        }
        return files;
    }

    // Both paths below are derived from this folder, so it has to be declared before them.
    Files::TemporaryFolder m_Folder;
    fs::path m_Sources = m_Folder.Path() / "sources";
    fs::path m_Output = m_Folder.Path() / "output";
};

TEST_F(ResourceBuilder, RemakesWhatAChangeReachesAndRemovesWhatIsGone)
{
    const auto share = [&](const char* fill) {
        Write("sprites/_shared.svg",
              fmt::format(R"(<svg><defs><rect id="box" width="2" height="2" fill="{}"/></defs></svg>)", fill));
    };
    share("#FF0000");
    Write("sprites/a.svg",
          R"(<svg><symbol id="gem #1" viewBox="-2 -1 8 6" data-slice="1 2 3 4"><use href="#box"/></symbol>
                              <symbol id="plain" viewBox="0 0 1 1"/></svg>)");
    Write("sprites/b.svg", R"(<svg><symbol id="old" viewBox="0 0 1 1"/></svg>)");
    ASSERT_EQ(Build(), "");
    // Setting the time back an hour makes a needless rewrite visible even if both builds run
    // within the same tick of the file clock.
    const fs::file_time_type longAgo = last_write_time(Built("sprites", "plain").at(0)) - std::chrono::hours(1);
    last_write_time(Built("sprites", "plain").at(0), longAgo);

    share("#00FF00");
    remove(m_Sources / "sprites/b.svg");
    ASSERT_EQ(Build(), "");

    // Only the gem refers to the shared box. The plain symbol is unaffected by the new colour, so
    // its file must keep the old time.
    EXPECT_EQ(last_write_time(Built("sprites", "plain").at(0)), longAgo);
    EXPECT_THAT(Built("sprites", "old"), testing::IsEmpty());
    ASSERT_EQ(Built("sprites", "gem").size(), 1u);
    const fs::path gem = Built("sprites", "gem")[0];
    // The viewBox "-2 -1 8 6" becomes the size 8 by 6 and the origin 2, 1 measured from the
    // corner. The last four numbers are the slice as written.
    EXPECT_THAT(Files::Read(m_Output / "sprites/index.txt").value(),
                HasSubstr("gem #1\t" + gem.filename().string() + "\t8\t6\t2\t1\t1\t2\t3\t4\n"));
    const Image picture = Image::Load(gem);
    // At two pixels to the unit the picture is 16 by 12 and the origin falls on pixel 4, 2, where
    // the new green box begins. Pixel 15, 11 is the far corner, outside the box.
    EXPECT_EQ(picture.At(4, 2), Color::Hex(0x00FF00));
    EXPECT_EQ(picture.At(15, 11), Color::Hex(0x00FF00).Faded(0));
}

TEST_F(ResourceBuilder, AFaultIsOneLineThatNamesTheFile)
{
    // Each row holds one fault. The first clashes with the id in a.svg, which stays valid
    // throughout, and the music row has a bar of three beats in 4/4 time.
    const struct
    {
        const char *file, *text, *complaint;
    } cases[] = {
        {"sprites/b.svg", R"(<svg><symbol id="a" viewBox="0 0 1 1"/></svg>)", R"("a" is already in a.svg)"},
        {"sprites/b.svg", R"(<svg><symbol id="b" viewBox="0 0 1 1"><use href="#x"/></symbol></svg>)", R"(the id "x")"},
        {"sprites/b.svg", R"(<svg><symbol id="b" viewBox="0 0 1"/></svg>)", "viewBox needs 4"},
        {"sprites/b.svg", "<svg>\n<symbol></svg>", "line 2"},
        {"sounds/b.sox", "[b]\nsynth 1 sine 440 wobble 3\n", R"("b": sox failed)"},
        {"sounds/b.sox", "[b]\npeak loud\n", "line 2"},
        {"music/b.abc", "X:1\nT:B\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|CDEF|\n", R"("B": Warning)"},
    };
    Write("sprites/a.svg", R"(<svg><symbol id="a" viewBox="0 0 1 1"/></svg>)");
    for (const auto& row : cases)
    {
        Write(row.file, row.text);
        const std::string complaints = Build();

        EXPECT_THAT(complaints, testing::AllOf(HasSubstr(row.file), HasSubstr(row.complaint)));
        EXPECT_EQ(std::ranges::count(complaints, '\n'), 1) << complaints;
        // The faulty file has to go before the next row, or its complaint would appear there too
        // and break the count of one line.
        remove(m_Sources / row.file);
    }
}
} // namespace
} // namespace cobalt
