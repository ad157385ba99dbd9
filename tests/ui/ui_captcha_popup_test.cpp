// The parental gate from its shipped template: the sums it draws, the first-press rule, the right
// answer running its caller's action once, and a wrong answer closing it with nothing run.
#include <set>

#include "screens_world.h"

namespace testing_ui {
namespace {

struct GateTest : ScreensWorld {
    int runs = 0;
    void Show() {
        gate->ShowCaptcha([this] { ++runs; });
    }
    std::string Shown() const { return gate->equation->GetText(); }
};

TEST_F(GateTest, EverySumFromTwoToTenIsDrawnAndOfferedByAButton) {
    std::set<int> sums;
    for (int i = 0; i < 400; ++i) {
        Show();
        const std::string text = Shown();
        int a = std::stoi(text.substr(0, text.find('+')));
        int b = std::stoi(text.substr(text.find('+') + 1));
        ASSERT_EQ(text, std::to_string(a) + "+" + std::to_string(b) + "=");
        ASSERT_GE(a, 1);
        ASSERT_LE(a, 9);
        ASSERT_GE(b, 1);
        ASSERT_EQ(a + b, gate->expectedValue);
        ASSERT_LE(a + b, 10);
        sums.insert(a + b);
        gate->gameObject()->SetActive(false);
    }
    EXPECT_EQ(sums, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int sum : sums) EXPECT_TRUE(AnswerButton(sum)) << sum;
}

TEST_F(GateTest, TheSumsComeFromTheEnginesSeededSource) {
    std::vector<std::string> first;
    engine.random() = engine::Random(42);
    for (int i = 0; i < 5; ++i) {
        Show();
        first.push_back(Shown());
        gate->gameObject()->SetActive(false);
    }
    engine.random() = engine::Random(42);
    for (int i = 0; i < 5; ++i) {
        Show();
        EXPECT_EQ(Shown(), first[static_cast<std::size_t>(i)]);
        gate->gameObject()->SetActive(false);
    }
}

TEST_F(GateTest, TheRightAnswerRunsTheLatestActionOnceThenTheGateHides) {
    int replaced = 0;
    gate->ShowCaptcha([&] { ++replaced; });
    Show();  // a second call before an answer replaces the first action
    const int sum = gate->expectedValue;
    Answer(sum);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(replaced, 0);
    EXPECT_TRUE(gate->IsRightAnswer());
    EXPECT_EQ(Shown(), gate->baseEquationText + std::to_string(sum));
    // Only the first press counts: every button is disarmed.
    EXPECT_FALSE(AnswerButton(WrongAnswer())->GetComponent<engine::Button>()->interactable);
    gate->SetEquationAnswer(std::to_string(sum));  // and the action is used up
    EXPECT_EQ(runs, 1);
    Seconds(gate->rightAnimation->duration + 0.1);
    EXPECT_FALSE(gate->gameObject()->activeSelf());
}

TEST_F(GateTest, AWrongAnswerShowsItsNumberThenClosesWithNothingRun) {
    Show();
    const std::string sum = gate->baseEquationText;
    const int wrong = WrongAnswer();
    Answer(wrong);
    Answer(gate->expectedValue);  // too late: the first press decided
    EXPECT_FALSE(gate->IsRightAnswer());
    EXPECT_EQ(Shown(), sum + std::to_string(wrong));
    Seconds(gate->wrongAnswerReactAnimation->duration - 0.1);
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    EXPECT_EQ(Shown(), sum);
    EXPECT_EQ(runs, 0);

    // Tried again: a new sum, armed buttons; an answer that is no number is wrong too.
    Show();
    EXPECT_TRUE(AnswerButton(2)->GetComponent<engine::Button>()->interactable);
    gate->SetEquationAnswer("seven");
    EXPECT_FALSE(gate->IsRightAnswer());
    Seconds(1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(ui::ParseAnswer(" 7"), std::nullopt);
    EXPECT_EQ(ui::ParseAnswer("10"), 10);
}

}  // namespace
}  // namespace testing_ui
