#pragma once
// Starts the second analytics service once per app run: its dependency check, then,
// whatever the check found, collection switched on (on the check's own thread). It
// sits on the GPGSScript object, so a later copy goes with that object's copy.
#include "engine/core/component.h"

class FirebaseInit : public vel::Behaviour {
 public:
  void start() override;
};
