#pragma once

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/text/unicode.h"
#include "engine/toolkit/canvas_stack.h"
#include "engine/toolkit/input.h"
#include "engine/toolkit/text.h"
#include "support/resources_test.h"
#include "ui/root/ui_root.h"

namespace lanefall {

// The game with its UI root, ready for windows. A test fails if it leaves a problem behind.
class UiTest : public ResourcesTest {
 protected:
  void OnStarted() override {
    Shared<CanvasStack>();
    ResourcesTest::OnStarted();
    UIRoot::Create().CreateCommonComponent();
  }
  void TearDown() override {
    EXPECT_THAT(Shared<Problems>().All(), testing::IsEmpty());
    ResourcesTest::TearDown();
  }

  // Builds a template from text on the main canvas, and runs a frame.
  Node& Build(const std::string& xml) {
    Node& node = Instantiate(Shared<TemplateLibrary>().Parse(xml), UIRoot::Instance().mainSafeArea.Get());
    Frame();
    return node;
  }

  // A finger on the node's middle for one frame.
  void Tap(const Node& node) {
    Shared<Input>().FingerDown(0, node.WorldRect().Center());
    Frame();
    Shared<Input>().FingerUp(0);
    Frame();
  }

  static std::string TextOf(const Node& root, std::string_view path) {
    return WithoutDirectionMarks(root.Get<Text>(path).GetText());
  }
};

}  // namespace lanefall
