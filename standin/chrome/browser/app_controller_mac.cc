/*
 * Gives the base menu behaviour: items validate as enabled, and running one only appends its tag,
 * repeats included, to a list.
 */
#include "chrome/browser/app_controller_mac.h"

AppController::AppController() = default;
AppController::~AppController() = default;

void AppController::mainMenuCreated() {}

void AppController::menuNeedsUpdate(NSMenu* menu) {}

bool AppController::validateUserInterfaceItem(NSMenuItem* item) {
  return true;
}

void AppController::executeCommand(NSMenuItem* sender, Profile* profile) {
  executed_commands_.push_back(sender->tag);
}
