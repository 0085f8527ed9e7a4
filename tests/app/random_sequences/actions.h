#pragma once

// What a user does to the running program in a random sequence, how often each action is drawn
// at the top level and inside a brute-force step, and the bounds that keep a sequence short.

#include <vector>

enum class Action
{
    ArrowUp,
    ArrowDown,
    KeyUp,
    KeyDown,
    TypeCount,
    Generate,
    SetByHand,
    ShowWindow,
    CloseWindow,
    Konec,
    CloseMain,
    MapCommand,
    Heuristic,
    BruteForce,
    MapHover,
    MapClick,
    MapDrag,
    MapDoubleClick,
    MapRightClick,
    MapMenuItem,
    MinDoubleClick,
    MinRDoubleClick,
    GridKey,
    GridClick,
    MapPressAndHold,
    Save,
    Open,
    Undo,
    Redo,
    Optimum,
};

struct Weighted
{
    Action action;
    int weight;
};

inline const std::vector<Weighted> kTopLevel = {
    {Action::ArrowUp, 4},        {Action::ArrowDown, 4},
    {Action::KeyUp, 3},          {Action::KeyDown, 3},
    {Action::TypeCount, 8},      {Action::Generate, 9},
    {Action::SetByHand, 2},      {Action::ShowWindow, 5},
    {Action::CloseWindow, 4},    {Action::Konec, 1},
    {Action::CloseMain, 1},      {Action::MapCommand, 5},
    {Action::Heuristic, 5},      {Action::BruteForce, 7},
    {Action::MapHover, 3},       {Action::MapClick, 3},
    {Action::MapDrag, 7},        {Action::MapDoubleClick, 6},
    {Action::MapRightClick, 4},  {Action::MapMenuItem, 2},
    {Action::MinDoubleClick, 2}, {Action::MinRDoubleClick, 1},
    {Action::GridKey, 5},        {Action::GridClick, 2},
    {Action::Save, 3},           {Action::Open, 3},
    {Action::Undo, 5},           {Action::Redo, 3},
    {Action::Optimum, 3},
};

inline const std::vector<Weighted> kNested = {
    {Action::ArrowUp, 3},
    {Action::ArrowDown, 3},
    {Action::TypeCount, 3},
    {Action::Generate, 4},
    {Action::SetByHand, 1},
    {Action::ShowWindow, 2},
    {Action::CloseWindow, 3},
    {Action::Konec, 1},
    {Action::CloseMain, 1},
    {Action::MapCommand, 2},
    {Action::Heuristic, 3},
    {Action::BruteForce, 4},
    {Action::MapDrag, 2},
    {Action::MapDoubleClick, 3},
    {Action::MapRightClick, 2},
    {Action::MapMenuItem, 1},
    {Action::MinDoubleClick, 3},
    {Action::GridKey, 2},
    {Action::MapPressAndHold, 3},
    {Action::Save, 1},
    {Action::Undo, 1},
    {Action::Redo, 1},
    {Action::Optimum, 1},
};

constexpr int kMaxRunDepth = 3;      // brute-force runs nested in each other
constexpr double kNestedRate = 0.04; // chance of a nested action at a brute-force step
constexpr int kHeuristicMaxN = 14;   // keeps a heuristic search short
constexpr int kOptimumMaxN = 12;     // keeps a proof of the optimum short
constexpr int kStepCost = 20000;     // brute-force steps of one action times N squared
