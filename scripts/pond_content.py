#!/usr/bin/env python3
"""Writes content/ponds/inventory.json and content/ponds/fishing_areas.json.

The six stands share one shape, scaled to each pond's purchase price; content/README.md explains
the curve and tests/game/ponds/curve_test.cpp plays it with the game's own formulas.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
PRODUCTS = ["Fish", "Octopus", "Scallop", "Shrimp", "Crab", "Fishhuga"]
PURCHASE = [3, 10**8, 2 * 10**11, 3 * 10**15, 3 * 10**15, 5 * 10**17]
# Income scale of each pond: pond k's stand alone earns as fast, relative to this scale, as
# pond 1 does, so the scale is set by the price of the pond that follows.
SCALE = [1, 15, 2 * 10**5, 3 * 10**5, 4 * 10**7, 6 * 10**7]
# Bonus steps: the upgrades each takes, and the crystals it pays. Every step past the first
# doubles the income; the last one tops the stand out.
STEP_UPGRADES = [25] * 8 + [15] * 5
STEP_CRYSTALS = [0, 0, 2, 3, 5, 5, 8, 10, 12, 15, 20, 25, 30]
# Upgrade price factors: below level 80, from 80 to 100, above 100.
PRICE_FACTORS = (1.03, 1.04, 1.06)
PRICE_BANDS = (80, 100)
CYCLE = [3, 2.5, 2, 1.5]          # seconds at pond levels 0 (by hand) .. 3
RATE = [1, 1, 2, 4, 6]            # income factor at pond levels 0 .. 3, and one past the top
FISH_CRYSTALS = [0, 5, 10, 15, 25, 40, 60, 90, 130, 180, 250]
# From pond 3 on the restaurant pays far more crystals than the early prices ask: each later
# pond's fish levels cost about what its stage's profit brings in twenty minutes of play, so
# they come one by one between that pond and the next instead of all on the day it opens.
LATE_FISH_CRYSTALS = {
    3: [0, 600, 1200, 1800, 2400, 3000, 3600, 4200, 4500, 4800, 5400],
    4: [0, 700, 1400, 2100, 2800, 3500, 4200, 4900, 5600, 6300, 7000],
    5: [0, 30000, 33000, 36000, 39000, 42000, 45000, 48000, 51000, 54000, 60000],
    6: [0, 150000, 200000, 250000, 300000, 350000, 400000, 450000, 500000, 550000, 600000],
}
# The last level of ponds 1 and 2 waits for the second and the third session: pond 1's comes
# from the restaurant's early profit, pond 2's from its top profit, before pond 3.
EARLY_LAST_FISH = {1: 500, 2: 2700}
FISH_RATE = [1, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5]
DESCRIPTIONS = [
    "Silver lake fish, the first catch of every angler.",
    "Clever octopus from the reed bank; it hides in old pots.",
    "Scallops raked from the sandy shallows.",
    "Sweet river shrimp, netted at dusk.",
    "Stone crabs that guard the far pier.",
    "The giant fishhuga, pride of the deep pond.",
]


def fish_crystals(k):
    if k in LATE_FISH_CRYSTALS:
        return LATE_FISH_CRYSTALS[k]
    prices = [c * k for c in FISH_CRYSTALS]
    prices[9] = EARLY_LAST_FISH[k]
    prices[10] = max(prices[10], prices[9])
    return prices


def renovation_coins(k):
    if k == 1:
        return [100, 5000, 2_000_000, 0]
    # Automating a new pond costs what its first upgrades do; the renovations what it did.
    price = PURCHASE[k - 1]
    return [100 * SCALE[k - 1], price, price * 40, 0]


def stand(k):
    scale = SCALE[k - 1]
    slower = 1 + 0.2 * (k - 1)  # later ponds have longer cycles and bigger catches
    return {
        "_id": k,
        "nameProduct": PRODUCTS[k - 1],
        "_priceBase": str(4 * scale),
        "_multiplPrice": PRICE_FACTORS[0],
        "_multiplPriceTwo": PRICE_FACTORS[1],
        "_multiplPriceThree": PRICE_FACTORS[2],
        "_intervalLevelTwo": PRICE_BANDS[0],
        "_intervalLevelThree": PRICE_BANDS[1],
        "_updateBase": str(round(scale * slower)),
        "_multiplUpdate": 1.0,
        "bonusInventories": [
            {"xBonusInventory": 1 if i == 0 else 2, "crystalsBonus": STEP_CRYSTALS[i],
             "counterStepBonus": STEP_UPGRADES[i]}
            for i in range(len(STEP_UPGRADES))
        ],
        "_pondIcon": "pond_icon",
        "_priceCoinPond": [str(c) for c in renovation_coins(k)],
        "_priceCrystalsPond": [5 * k, 10 * k, 25 * k, 0],
        "_delayTimerPond": [round(c * slower, 2) for c in CYCLE],
        "_rateX": RATE,
        "_spriteIcon": "product_" + PRODUCTS[k - 1].lower(),
        "_descriptionFish": DESCRIPTIONS[k - 1],
        "_priceCrystalsFish": fish_crystals(k),
        "_rateXFish": FISH_RATE,
    }


def area(k):
    sprite = "product_" + PRODUCTS[k - 1].lower()
    return {"_id": k, "_arealName": PRODUCTS[k - 1], "_spriteIcon": sprite, "_iconFish": sprite,
            "_priceAreal": str(PURCHASE[k - 1])}


def write(name, records):
    path = ROOT / "content" / "ponds" / name
    path.write_text(json.dumps({"records": records}, indent=1) + "\n")


write("inventory.json", [stand(k) for k in range(1, 7)])
write("fishing_areas.json", [area(k) for k in range(1, 7)])
