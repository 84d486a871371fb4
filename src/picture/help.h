// help.h: the help button that shows the help text for watching an advert, and the ad event table.
#pragma once

#include <string>

#include "content/level_table.h"
#include "runtime/entity.h"

namespace rebusan {

// What an entity keeps of the last ad-service event.
struct AdRecord {
  std::string result;
  double error = 0, rewarded = 0, reward = 0;
  std::string rewardCurrency;
  void fields(rb::FieldSink& s) const;
};

// Records a listed event into rec and returns how much it moves the help counter (0 or 1);
// returns -1 and changes nothing for a code the table does not list.
int ad_event_record(const rb::AdEvent& event, AdRecord& rec);

// The event's code (its "type" entry), 0 without one.
int ad_event_code(const rb::AdEvent& event);
inline constexpr int kAdDisplayed = 501, kAdDismissed = 504, kAdClosed = 505;  // an interstitial's cover and its end

// Stops a running countdown timer while an advert covers the screen (held keeps what was left, -1
// when nothing is held) and lets it run on once the card has closed.
void hold_under_card(const rb::AdEvent& event, double& timer, double& held);

// Once the help text has shown for a level it stays for that level, whatever is tapped after (and on
// the level's next visits in this run).
class obantuan2 : public rb::Entity {
  RB_ENTITY(obantuan2, rb::Entity)
  void on_step() override;
  void on_create() override;
  void on_timer(int n) override;
  void on_touch_hold() override;
  void on_touch_release() override;
  void on_release_any() override;
  void on_ad_event(const rb::AdEvent& event) override;
  void on_draw() override;
  void fields(rb::FieldSink& s) const override;
  std::string press_name() const override { return "Bantuan"; }

  double enable = 0, a = 0, internet = 0;
  double bcard = 0;   // an advert covers the screen: the help text waits until it has closed
  double bshown = 0;  // the help text has shown for this level
  double pop = 0;     // frames left of the panel's pop, when a tap points at the help that stands
  LevelRecord rec;
  AdRecord ad;

 private:
  void note_shown();  // the counter reached 1: the help stays from now on
};

}  // namespace rebusan
