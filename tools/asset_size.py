"""Prints how much each folder of the baked assets takes, and fails if all of them together outgrow the budget.

python3 -m tools.asset_size build/assets
"""

import sys
from pathlib import Path

BUDGET = 80 * 1000 * 1000  # bytes


def main(assets):
    assets = Path(assets)
    sizes = {}
    for file in assets.rglob("*"):
        parts = file.relative_to(assets).parts
        # The baker's own notes of what it made are not shipped.
        if file.is_file() and parts[0] != ".stamps":
            folder = parts[0] if len(parts) > 1 else "."
            sizes[folder] = sizes.get(folder, 0) + file.stat().st_size
    for folder, size in sorted(sizes.items(), key=lambda item: -item[1]):
        print(f"{folder:12} {size / 1e6:7.1f} MB")
    total = sum(sizes.values())
    print(f"{'all':12} {total / 1e6:7.1f} MB of {BUDGET / 1e6:.0f}")
    sys.exit(f"the baked assets take {total / 1e6:.1f} MB" if total > BUDGET else None)


if __name__ == "__main__":
    main(*sys.argv[1:])
