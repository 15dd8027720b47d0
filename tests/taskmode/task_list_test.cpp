/*
 * Checks that a character and a baby keep their place in their task lists in the store, each under
 * a key that ends in the object's name. A test writes the stored index first, then has AddHolder
 * build the holder, and reads back the index, the next task, the store and the log. Both kinds go
 * through the same steps, as they are expected to agree.
 */
#include "platform/store/preference_store.h"
#include "support/engine_test.h"
#include "taskmode/baby_character.h"
#include "taskmode/character.h"

namespace {

class TaskListTest : public EngineTest {
protected:
    // The store must be prepared before this call, because the holder has taken up its stored
    // index by the time it returns. `name` has to match the end of the key.
    template <class Holder, class Task>
    Holder& AddHolder(const std::string& name, int tasks) {
        Holder* holder = nullptr;
        Build([&] {
            holder = &scene.Add(name).template Add<Holder>();
            for (int i = 0; i < tasks; ++i)
                holder->taskQueue.push_back(std::make_shared<Task>(Task{"Task " + std::to_string(i)}));
        });
        RunFrames();
        return *holder;
    }
};

TEST_F(TaskListTest, AStoredPositionOutsideTheListReadsAsTheFirstTask) {
    const struct {
        std::optional<int> stored;
        int expected;
    } cases[] = {{std::nullopt, 0}, {1, 1}, {7, 0}, {-3, 0}};
    for (const auto& each : cases) {
        // -100 marks the case with nothing stored in a failure message; none of the cases stores
        // that number.
        SCOPED_TRACE(each.stored.value_or(-100));
        // The store outlives each round, so the case without a value has to delete the key.
        for (const char* key : {"CharacterTaskIndex_Doll", "BabyTaskIndex_Baby"}) {
            if (each.stored)
                engine.Store().SetInt(key, *each.stored);
            else
                engine.Store().Delete(key);
        }
        EXPECT_EQ((AddHolder<Character, CharacterTask>("Doll", 3).currentTaskIndex), each.expected);
        EXPECT_EQ((AddHolder<BabyCharacter, BabyTask>("Baby", 3).currentTaskIndex), each.expected);
    }
    // The counts run over all four cases: one had no stored index, and three (none, 7 and -3) fell
    // outside the list. The stored 1 is valid and logs neither line.
    EXPECT_EQ(TimesLogged("No saved task index found for Baby, setting to -1"), 1);
    EXPECT_EQ(TimesLogged("Resetting Task Index to 0 for Baby"), 3);
}

TEST_F(TaskListTest, TheNextTaskAfterTheLastIsTheFirstAndItsPositionIsStored) {
    engine.Store().SetInt("CharacterTaskIndex_Doll", 1);
    engine.Store().SetInt("BabyTaskIndex_Baby", 1);
    Character& doll = AddHolder<Character, CharacterTask>("Doll", 2);
    BabyCharacter& baby = AddHolder<BabyCharacter, BabyTask>("Baby", 2);
    // Two tasks and a stored index of 1: the next would be 2, past the end, so it wraps to 0.
    EXPECT_EQ(doll.GetNextTask()->taskDescription, "Task 0");
    EXPECT_EQ(baby.GetNextTask()->taskDescription, "Task 0");
    // The fallback of -1 keeps a missing key from passing as a stored 0.
    EXPECT_EQ(engine.Store().GetInt("CharacterTaskIndex_Doll", -1), 0);
    EXPECT_EQ(engine.Store().GetInt("BabyTaskIndex_Baby", -1), 0);
    EXPECT_EQ(TimesLogged("Doll has completed all tasks. Restarting task list."), 1);
    EXPECT_EQ(TimesLogged("Baby has completed all tasks. Restarting task list."), 1);

    EXPECT_FALSE((AddHolder<Character, CharacterTask>("Empty", 0).GetNextTask()));
    EXPECT_EQ(TimesLogged("No tasks available for this character: Empty", LogLevel::Warning), 1);
}

}  // namespace
