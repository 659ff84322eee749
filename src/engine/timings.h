// SPDX-License-Identifier: GPL-3.0-or-later

// Every pause and timer interval of the game in one place, as the game's design states them.
#pragma once

namespace zarnok::timings {

// Pauses, in seconds.
constexpr double kPanelGrowStep = 0.003;   // each of the 50 steps of a growing panel
constexpr double kMagicFaceDown = 0.3;     // a dropped magic card is set face down
constexpr double kUmbralPitRow = 0.3;      // after each swept pair of monster slots
constexpr double kCasketDiscard = 0.3;     // before each card the computer's casket discards
constexpr double kComputerDeal = 0.5;      // after the computer's hand is dealt
constexpr double kComputerMagicSet = 0.5;  // after the computer sets a magic card
constexpr double kHandPurgeCard = 0.5;     // after each human hand card purged
constexpr double kSelectionFlicker = 0.6;  // the button of a full selection panel flickers
constexpr double kRevealMagic = 0.7;       // the computer shows a magic card before it acts
constexpr double kBattleFlash = 0.7;       // the lightning flash before the flames
constexpr double kBattleClose = 0.7;       // the battle window lingers after the countdown
constexpr double kDefenceLook = 0.8;       // a surviving defender is shown before it turns back
constexpr double kAfterAttack = 1.1;       // the computer waits after each of its attacks

// Timer intervals, in milliseconds.
constexpr int kFirstMusicTick = 3000;  // the set-up panel and the first song after load
constexpr int kNextSong = 200;         // after a song ends
constexpr int kFangCleanup = 100;      // Timer2 after Twin-Fang_Strike
constexpr int kFlamesLoad = 150;       // the battle window's own load
constexpr int kFlames = 100;           // each step of the flame sequence
constexpr int kCountdown = 100;        // each step of the life-point countdown
constexpr int kMarquee = 400;          // the scrolling title while minimized
constexpr int kSplash = 24500;         // the splash gives way to the mat

// The fast battle speed plays the battle window's pauses and intervals at a quarter.
constexpr int kFastBattleDivisor = 4;

}  // namespace zarnok::timings
