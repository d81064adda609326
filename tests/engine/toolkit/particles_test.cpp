/*
 * Runs particle systems for a known number of frames and checks how many particles live, where
 * they are and what colour they have. `Show` already runs one frame, so bursts at time zero have
 * been born before the first check.
 */
#include "engine/toolkit/particles/particle_system.h"
#include "engine/toolkit/toolkit_test.h"

namespace lanefall {
namespace {

using ParticlesTest = ToolkitTest;

TEST_F(ParticlesTest, BirthsFollowTheCycleWithinThePoolAndLeaveTheGamesChanceAlone) {
  Shared<Random>().Seed(7);
  Show(R"(<ParticleSystem name="Once" loop="false" rate="10.5" life="3"><burst count="5"/>
            <ParticleSystem name="Loop" max="12" life="99"><burst time="0.5" count="5"/></ParticleSystem>
          </ParticleSystem>)");
  ParticleSystem &once = Get<ParticleSystem>("Once"), &loop = Get<ParticleSystem>("Loop");
  EXPECT_EQ(once.ParticleCount(), 5);
  Step(120);
  // One cycle's births and no more: 5 from the burst and 10 whole ones from the rate of 10.5.
  EXPECT_EQ(once.ParticleCount(), 15);
  EXPECT_EQ(loop.ParticleCount(), 10);
  Step(180);
  EXPECT_EQ(once.ParticleCount(), 0);
  // The third burst would make 15, but the pool holds 12.
  EXPECT_EQ(loop.ParticleCount(), 12);

  once.Restart();
  Step();
  EXPECT_EQ(once.ParticleCount(), 5);
  // Restarting the outer system empties the one nested in it too.
  EXPECT_EQ(loop.ParticleCount(), 0);
  EXPECT_EQ(Shared<Random>().Next(), Random(7).Next());
}

TEST_F(ParticlesTest, AParticleFliesAndChangesColourInItsOwnSpace) {
  for (const bool world : {false, true}) {
    Show(fmt::format(
        R"(<ParticleSystem name="P" size="0" scale="2" world="{}" loop="false" direction="90" speed="100"
                          startSize="0" startColor="#FF0" colorOverLife="0:#FFF 1:#0FF"><burst count="1"/></ParticleSystem>)",
        world));
    Node& node = root->Get("P");
    node.SetX(300);
    Step(30);
    const Vertex vertex = Get<ParticleSystem>("P").CurrentMesh(1).vertices.at(0);
    // With a start size of 0 the first corner lies on the particle itself. It rises 0.5 s × 100 ×
    // scale 2 = 100 pixels, and only in local space does it follow the node from 500 to 800.
    EXPECT_LT(Length(node.ToWorld(vertex.position) - Vec2(world ? 500 : 800, 600)), 0.1f) << world;
    EXPECT_NEAR(vertex.color.r, 0.5f, 0.01f);
    EXPECT_EQ(vertex.color.b, 0);
  }
}

}  // namespace
}  // namespace lanefall
