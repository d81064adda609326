/*
 * Checks that ChangeChildrenLayer reaches each canvas in a branch, the starting node's own
 * included, and leaves parents and other trees alone.
 */
#include "analysis/playback/display_layers.h"

#include <gmock/gmock.h>

#include "engine/toolkit/canvas.h"
#include "support/platform_test.h"

namespace lanefall {
namespace {

class DisplayLayersTest : public PlatformTest {};

TEST_F(DisplayLayersTest, TheWholeBranchMovesAndNothingBesideIt) {
  Node& root = Node::Create("Root");
  Node& hidden = Node::Create("Hidden", &root, false);
  Node& deep = Node::Create("Deep", &hidden);
  Node& beside = Node::Create("Beside");
  for (Node* node : {&root, &deep, &beside}) node->AddComponent<Canvas>().cullingLayer = 3;

  // The starting node has no canvas itself, so the change has to pass through it to reach the one
  // below.
  ChangeChildrenLayer(hidden, 9);
  EXPECT_EQ(deep.GetComponent<Canvas>()->cullingLayer, 9);
  EXPECT_EQ(root.GetComponent<Canvas>()->cullingLayer, 3);
  ChangeChildrenLayer(root, 5);
  for (Node* node : {&root, &deep}) EXPECT_EQ(node->GetComponent<Canvas>()->cullingLayer, 5);
  EXPECT_EQ(beside.GetComponent<Canvas>()->cullingLayer, 3);
}

}  // namespace
}  // namespace lanefall
