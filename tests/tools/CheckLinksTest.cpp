/*
 * Runs a copy of the link checker on a small checkout in a temporary folder, and compares its
 * complaints with a list. The constructor writes the pages anew for each test, so a test may
 * change them freely. One test works on plain files; the other makes the folder a git repository,
 * where being tracked decides whether a target is there.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/platform/Process.h"
#include "support/Peers.h"

using namespace engine;
using testing::UnorderedElementsAreArray;

namespace tools {
namespace {

namespace fs = std::filesystem;

/// A checkout of its own, with a copy of the tool and pages that hold every way of writing a link, and of writing
/// something that only looks like one. Each missing file is named by what the page says.
class CheckLinksTest : public testing::Test {
protected:
    // The tool is copied to the same place below the root as in the real checkout, and is run from
    // there. Line numbers in `kMissing` count from the heading of each page, so a line added to a
    // page shifts those after it.
    CheckLinksTest() {
        fs::create_directories(root / "tools");
        fs::copy_file(TWINKEEP_SOURCE_DIR "/tools/check-links", root / "tools/check-links");
        Write("README.md", R"(# Fixture

[Inline](docs/missing-inline.md#part), [present](docs/page.md#part), [spaced](<docs/my page.md>),
![Picture](docs/missing-picture.png), [by reference][ref] and [from the root](/missing-root.md).

<p>
  <img src='missing-single.png' alt="single"> <img src=missing-bare.png>
  <img src="docs/pictures/present.png">
</p>

[ref]: missing-ref.md
)");
        Write("docs/page.md", R"(# Page

Back [home](../README.md), [from the root](/README.md), <a href="missing-double.md">raw</a>, [kept](kept.md).
[Web](https://example.com/missing.md), <mailto:someone@example.com>, [anchor](#page), `[span](missing-span.md)`.

| Table | |
|---|---|
| [cell](missing-cell.md) | |

~~~
[tilde](missing-tilde.md)
~~~

```md
[backticks](missing-backticks.md)
```

    [indented](missing-indented.md) <img src="missing-indented.png">

<!-- <img src="missing-comment.png"> -->
)");
        // The targets that must not be reported. They are empty, since their presence is what
        // counts; one has a space in its name, for the link in angle brackets.
        for (const char* file : {"docs/my page.md", "docs/pictures/present.png", "docs/kept.md"}) {
            Write(file, "");
        }
    }

    void Write(const fs::path& file, std::string_view text) const { WriteFileAtomically(root / file, text); }

    ProcessResult Check(std::vector<std::string> pages = {}) const {
        // The tool's path goes in front, as the program to run. Without pages, the tool gets no
        // arguments and chooses the pages itself.
        pages.insert(pages.begin(), (root / "tools/check-links").string());
        return RunProcess(pages);
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        // Each round adds a string before it reads into it, so the read that fails at the end
        // leaves one too many, which is dropped below. "a\nb\n" gives "a" and "b", and an empty
        // text gives no lines.
        for (std::istringstream stream(text); std::getline(stream, lines.emplace_back());) {
        }
        lines.pop_back();
        return lines;
    }

    // Must be declared before `root`, which is initialised from it.
    const TemporaryFolder folder;
    const fs::path root = folder.Path();
};

// What the tool must say of the untouched pages, in any order. The links in code, in the HTML
// comment and to other sites are absent here, so a report of one fails the test.
const std::vector<std::string> kMissing{
    "README.md:3: docs/missing-inline.md#part is not in the checkout",
    "README.md:4: docs/missing-picture.png is not in the checkout",
    "README.md:4: missing-ref.md is not in the checkout",
    "README.md:4: /missing-root.md is not in the checkout",
    "README.md:7: missing-single.png is not in the checkout",
    "README.md:7: missing-bare.png is not in the checkout",
    "docs/page.md:3: missing-double.md is not in the checkout",
    "docs/page.md:8: missing-cell.md is not in the checkout",
};

TEST_F(CheckLinksTest, EveryMissingTargetOfThePagesIsNamedWithItsLineAndNothingElse) {
    const ProcessResult run = Check();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(Lines(run.errors), UnorderedElementsAreArray(kMissing));

    // The page `docs/page.md` still has its missing targets, so success shows that the tool checks
    // just the pages it is given.
    Write("README.md", "[Only this](docs/page.md), <img src='docs/pictures/present.png'>\n");
    EXPECT_EQ(Check({"README.md"}).exitCode, 0);
}

TEST_F(CheckLinksTest, InACheckoutOnlyWhatGitTracksIsThere) {
    if (!RequirePeers({"git"})) {
        return;
    }
    ASSERT_EQ(RunProcess({"git", "-C", root, "init", "--quiet"}).exitCode, 0);
    ASSERT_EQ(RunProcess({"git", "-C", root, "add", "."}).exitCode, 0);
    // Takes the file out of the index but leaves it on disk, so that the two ways of looking for
    // it disagree.
    ASSERT_EQ(RunProcess({"git", "-C", root, "rm", "--cached", "--quiet", "docs/kept.md"}).exitCode, 0);
    std::vector<std::string> missing = kMissing;
    missing.emplace_back("docs/page.md:3: kept.md is not in the checkout");
    const ProcessResult run = Check();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(Lines(run.errors), UnorderedElementsAreArray(missing));
}

} // namespace
} // namespace tools
