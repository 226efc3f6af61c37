// The code box: a tap gives it the focus, typing fills its text up to the limit,
// Backspace and Return edit and end, a tap elsewhere ends the edit.
#include "engine/render/input_field.h"

#include "engine/base/utf8.h"
#include "tests/engine/render/ui_fixture.h"

namespace {

struct FieldFixture : uitest::UiFixture {
  vel::GameObject& box = panel("codeBox", canvas, 100, 400, 340, 60);
  vel::Text& shown = element("codeInput", box, 0, 0, 340, 60).addComponent<vel::Text>();
  vel::Text& hint = makeHint();
  vel::InputField& field = box.addComponent<vel::InputField>();
  int ended = 0;

  vel::Text& makeHint() {
    auto& t = element("placeholder", box, 0, 0, 340, 60).addComponent<vel::Text>();
    t.text = "Enter code here";
    return t;
  }
  void SetUp() override {
    field.textComponent = &shown;
    field.placeholder = &hint;
    field.characterLimit = 10;
    field.onEndEdit.add([this] { ++ended; });
  }
  void type(const std::string& s) {
    input.text(s);
    engine.step();
  }
  void key(const std::string& k) {
    input.keyDown(k);
    engine.step();
    input.keyUp(k);
    engine.step();
  }
};

TEST_F(FieldFixture, TypingWithoutFocusDoesNothing) {
  type("ABC");
  EXPECT_EQ(shown.text, "");
  EXPECT_TRUE(hint.enabled());
}

TEST_F(FieldFixture, ATapFocusesAndTypedTextFillsUpToTheLimit) {
  tap({200, 430});
  ASSERT_TRUE(field.isFocused());
  type("kip02");
  EXPECT_EQ(shown.text, "kip02");
  EXPECT_FALSE(hint.enabled());
  type("qye58XYZ");
  EXPECT_EQ(shown.text, "kip02qye58");
  key("backspace");
  EXPECT_EQ(shown.text, "kip02qye5");
  type("\xC3\xA9");  // one character of two bytes
  EXPECT_EQ(shown.text, "kip02qye5\xC3\xA9");
  key("backspace");
  EXPECT_EQ(shown.text, "kip02qye5");
  key("return");
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, 1);
  type("Z");
  EXPECT_EQ(shown.text, "kip02qye5");
}

TEST_F(FieldFixture, ATapElsewhereEndsTheEditAndGameCodeMayEmptyTheText) {
  tap({200, 430});
  type("abc");
  tap({10, 10});
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, 1);
  shown.text.clear();  // what a close button does
  engine.step();
  EXPECT_TRUE(hint.enabled());
}

TEST_F(FieldFixture, ControlCharactersAreDropped) {
  tap({200, 430});
  type("a\tb\x7f");
  EXPECT_EQ(shown.text, "ab");
}

TEST_F(FieldFixture, DamagedTypedBytesNeverPushTheTextPastTheLimit) {
  tap({200, 430});
  type("abcdefghi");
  type("\xE2\x82" "AB");  // a cut-short sequence does not take the next character with it
  EXPECT_EQ(shown.text, "abcdefghi\xE2\x82");
  EXPECT_EQ(vel::utf8Length(shown.text), 10u);
}

}  // namespace
