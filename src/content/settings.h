// settings.h: the texts and links of the framing screens, in one place.
#pragma once

namespace rebusan::settings {

extern const char* const kAdGameId;        // the game's identifier at the ad service
extern const char* const kStoreLink;       // our own store page, which the share button shares
extern const char* const kOtherGameTitle;  // another game of ours, and its store page
extern const char* const kOtherGameLink;
extern const char* const kOtherGames1;  // the two "more games" messages
extern const char* const kOtherGames2;
extern const char* const kShareMessage;
extern const char* const kTitle;  // drawn over the title's logo plate
extern const char* const kSubtitle;
extern const char* const kDescription;       // typed out on the how-to-play screen: '|' moves on to the next
                                             // menu tile (seven in all), '#' breaks a line (two at most a tile)
extern const char* const kDescriptionMouse;  // the same for a mouse and keys
extern const char* const kPrivacy;           // the privacy statement; '#' breaks a line
extern const char* const kCredits;           // three lines
extern const char* const kContinueHint;      // under the description
extern const char* const kContinueHintMouse;  // the same for a mouse
extern const char* const kHowToTitle;        // over it
extern const char* const kPrivacyHeading;    // in the privacy screen's top bar
extern const char* const kOtherGameCaption;  // under the promotion buttons
extern const char* const kOtherGamesCaption1;
extern const char* const kOtherGamesCaption2;
extern const char* const kQuizButton;  // the title\'s way into the timed quiz

}  // namespace rebusan::settings
