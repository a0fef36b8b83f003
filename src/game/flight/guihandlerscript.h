#pragma once
// Shows the controls of the chosen control scheme in the level and switches schemes with the
// level's three scheme buttons.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class guihandlerscript : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef ButtonCanvas;
    ObjectRef tuto1, tuto;
    ObjectRef tiltv, tilth;
    ObjectRef joystick;
    ObjectRef joystickimagelevel3, joystickimagelevel0, joystickimagelevel1, joystickimagelevel2;
    ObjectRef tuto2;
    ObjectRef tt1, tt2, tt3, tt4, tt5, tt6, tt7, tt8, tt9, tt10;
    ObjectRef bt1, bt2, bt3, bt4, bt5;
    ObjectRef jt1, jt2, jt3, jt4, jt5, jt6, jt7, jt8, jt9, jt10;

    void NormalButton_Click();
    void joystickbuttonon();
    void tiltbuttonon();

  protected:
    void onStart() override;

  private:
    // tt1, jt1, tt2, jt2, ... tt10, jt10.
    void setSchemeObjects(bool tilt, bool joystickScheme);
    void setButtons(bool on);
    void setJoystickImages(bool on);
    static void set(const ObjectRef& o, bool on);
    std::array<const ObjectRef*, 10> tiltObjects() const;
    std::array<const ObjectRef*, 10> joystickObjects() const;
};
