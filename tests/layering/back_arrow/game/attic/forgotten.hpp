#pragma once
// Its folder is on no floor, so the check refuses it.
