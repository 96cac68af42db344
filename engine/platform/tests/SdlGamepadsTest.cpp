#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/SdlGamepads.h"

namespace eng {
namespace {

// SDL's virtual controllers stand in for a real pad: plugged in, pressed, pushed and pulled
// out while the game runs, through the same events a real one sends.
class SdlGamepadsTest : public testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    pads_ = std::make_unique<SdlGamepads>();
    ASSERT_TRUE(pads_->ok());
    Pump();
  }
  void TearDown() override {
    pads_.reset();
    SDL_Quit();
  }
  int Attach() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    return index;
  }
  SDL_Joystick* Joystick(int index) {
    SDL_Joystick* j = SDL_JoystickOpen(index);  // to set its state; the game opens its own handle
    EXPECT_NE(j, nullptr) << SDL_GetError();
    return j;
  }
  void Pump() {
    SDL_JoystickUpdate();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) pads_->Handle(ev, input_);
    input_.BeginFrame();
  }
  std::unique_ptr<SdlGamepads> pads_;
  Input input_;
};

TEST_F(SdlGamepadsTest, PlugPressPushAndPullOut) {
  SDL_version v;
  SDL_GetVersion(&v);
  ASSERT_GE(SDL_VERSIONNUM(v.major, v.minor, v.patch), SDL_VERSIONNUM(2, 24, 0));
  input_.SetPadKeyMap([](const Gamepad& p) {
    return p.GetButton(PadButton::South) ? std::vector<std::string>{"space"} : std::vector<std::string>{};
  });

  const int first = Attach();
  Pump();
  const int second = Attach();
  Pump();
  ASSERT_EQ(input_.pads().size(), 2u);
  const int firstDevice = input_.padInSlot(1)->device;
  const int secondDevice = input_.padInSlot(2)->device;
  EXPECT_NE(firstDevice, secondDevice);

  SDL_Joystick* j = Joystick(first);
  ASSERT_EQ(SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 1), 0);
  ASSERT_EQ(SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1), 0);
  ASSERT_EQ(SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, -32768), 0);
  Pump();
  const Gamepad* pad = input_.padInSlot(1);
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(pad->GetButtonDown(PadButton::South));
  EXPECT_TRUE(pad->GetButton(PadButton::DpadLeft));
  EXPECT_FLOAT_EQ(pad->GetAxis(PadAxis::LeftY), 1.f);  // pushed away from the player: up
  EXPECT_TRUE(input_.GetKeyDown("space"));
  EXPECT_FALSE(input_.padInSlot(2)->GetButton(PadButton::South));

  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_B, 1);
  Pump();
  EXPECT_TRUE(input_.padInSlot(1)->GetButtonDown(PadButton::East));

  // Pulled out while held: the pad goes, its key is released, the second pad keeps its slot.
  SDL_JoystickClose(j);
  ASSERT_EQ(SDL_JoystickDetachVirtual(first), 0);
  Pump();
  EXPECT_EQ(input_.padInSlot(1), nullptr);
  ASSERT_NE(input_.padInSlot(2), nullptr);
  EXPECT_EQ(input_.padInSlot(2)->device, secondDevice);
  EXPECT_TRUE(input_.GetKeyUp("space"));
  EXPECT_FALSE(input_.GetKey("space"));

  // Plugged in again, a pad takes the free first slot.
  Attach();
  Pump();
  ASSERT_NE(input_.padInSlot(1), nullptr);
  EXPECT_EQ(input_.pads().size(), 2u);
  (void)second;
}

}  // namespace
}  // namespace eng
