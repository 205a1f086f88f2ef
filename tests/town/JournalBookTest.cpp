/*
 * Opens the journal in a loaded town and turns its pages. JournalUI shows one page of the current
 * chapter at a time and puts a blank page in place of a story chapter not yet played. The badges
 * on the tabs and on the journal button follow the unread notices kept in the ship's Journal,
 * which the tests change directly.
 */
#include <gtest/gtest.h>

#include "engine/scene/Stage.h"
#include "engine/ui/Toggle.h"
#include "ship/rules/ShipModule.h"
#include "support/StartedGame.h"
#include "town/journal/ChapterUI.h"
#include "town/journal/JournalUI.h"

namespace Velmora {
namespace {

/// The book of the first town, for a captain past the welcome window who has played the first two story chapters.
struct Book : StartedGame {
    // Flags and story entries are set before the town is loaded, so they are already there when
    // its objects start.
    Book() {
        Create(0);
        ShipModule& ship = ShipModule::Current();
        ship._welcomeWindow = true;
        ship._finishedTutorial = true;
        ship._journal.AddNewSubchapter(StorySubchapter::Chapter1);
        ship._journal.AddNewSubchapter(StorySubchapter::Chapter2);
        Global<Stage>().Load("towns/TownPirate1");
        Frames(2);
        journal = Find("Journal").Get<JournalUI>();
        journal->OpenJournalAction();
        Frames(1);
    }

    /// The tavern has tabs of the same names.
    Object& InBook(std::string_view path) { return *journal->Owner().Find(path); }
    bool Shows(std::string_view page) { return InBook(page).IsActiveInScene(); }

    JournalUI* journal = nullptr;
};

TEST(JournalBook, ShowsEachPageOnceAndBlanksOnlyTheStoryNotYetPlayed) {
    Book book;
    ChapterUI& story = *book.InBook("StoryChapter").Get<ChapterUI>();
    ChapterUI& ship = *book.InBook("ShipChapter").Get<ChapterUI>();

    // Every subchapter but the story's has been unlocked by the book itself.
    book.journal->LoadChapter(&ship, false, 4);
    // The chapter opens straight at page index 4, without showing ShipOverview1 along with it.
    EXPECT_TRUE(book.Shows("Crafting1"));
    EXPECT_FALSE(book.Shows("CraftingLocked"));
    EXPECT_FALSE(book.Shows("ShipOverview1"));

    // Pages count from 0, so page 2 is the third chapter, the first one not played. The last case
    // looks at the blank page of the case before it, which must go when another blank page is
    // shown.
    const struct {
        int page;
        const char* shown;
        const char* hidden;
    } cases[] = {{0, "Chapter11", "Chapter1Locked"},
                 {1, "Chapter21", "Chapter2Locked"},
                 {2, "Chapter3Locked", "Chapter31"},
                 {6, "Chapter7Locked", "Chapter3Locked"}};
    book.journal->LoadChapter(&story, false, 0);
    for (const auto& [page, shown, hidden] : cases) {
        book.journal->LoadAPage(page);
        EXPECT_TRUE(book.Shows(shown)) << page;
        EXPECT_FALSE(book.Shows(hidden)) << page;
        EXPECT_EQ(story.GetSubchapterId(page), page);
    }
    // Back on a played chapter, the blank page shown last goes away.
    book.journal->LoadAPage(1);
    EXPECT_FALSE(book.Shows("Chapter7Locked"));
    EXPECT_TRUE(book.Shows("Chapter21"));
    // The story has pages 0 to 6; an index past the end gives -1 instead of failing.
    EXPECT_EQ(story.GetSubchapterId(7), -1);
}

TEST(JournalBook, ClosingLeavesTheTownsChapterReadyAndOnlyUnreadChaptersBadged) {
    Book book;
    Object& storyBadge = book.InBook("StoryTab/NewEntry");
    // Opening the book already counts the towns chapter as read, while the story keeps its badge
    // until its tab is chosen.
    EXPECT_FALSE(book.InBook("TownsTab/NewEntry").IsActive());
    EXPECT_TRUE(storyBadge.IsActive());
    book.InBook("StoryTab").Get<Toggle>()->SetOn(true);
    EXPECT_FALSE(storyBadge.IsActive());
    EXPECT_EQ(book.journal->CurrentChapter()->GetChapter(), Chapter::Story);
    book.journal->CloseJournalAction();
    // Closing turns the book back to the first page of the towns, whatever was open before.
    EXPECT_EQ(book.journal->CurrentChapter()->GetChapter(), Chapter::Towns);
    EXPECT_EQ(book.journal->CurrentPageIndex(), 0);
    EXPECT_FALSE(book.InBook("Book").IsActive());
    EXPECT_TRUE(book.Find("JournalButton").IsActive());
    Object& badge = book.Find("JournalButton/NewEntry");
    book.Frames(1);
    // Chapters other than the two opened may still be unread, so the badge is compared with the
    // journal's own answer rather than with a fixed value.
    EXPECT_EQ(badge.IsActive(), ShipModule::Current()._journal.HasAnyNotification());
    ShipModule::Current()._journal.AddNewSubchapter(StorySubchapter::Chapter3);
    // No frame has run since the entry was added: the badge lights up at once, even with the book
    // closed.
    EXPECT_TRUE(badge.IsActive());
    EXPECT_TRUE(ShipModule::Current()._journal.HasNotification(Chapter::Story));
}

}  // namespace
}  // namespace Velmora
