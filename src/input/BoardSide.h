#pragma once

// Which of the two boards: the human's (left) or the computer's (right).
enum class TBoardSide { User, Opponent };
