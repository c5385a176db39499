"""What the page tests read at the counter: the price a customer asks, and
whether a sale's takings have reached the money shown."""
import re

# The number before the end of a request, a haggle, a bulk order or a plea's
# new offer. A hidden price ("******") or a joke names none.
_PRICE = re.compile(r'(\d+)(?:で売って|でごっつぁんです|にマケてくれる|用意してます|では？)')


def asked_price(line):
    """The price the customer's line asks, or None when it names none."""
    found = _PRICE.findall(line or '')
    return int(found[-1]) if found else None


def takings_shown(money_now, countdown_now, money_before, countdown_at_sale, price):
    """True once the money shown has taken the sale's price. The money label
    follows at the next tick (the tax countdown changes at every tick). A
    customer who haggled the price down to nothing pays nothing, and one who
    hid the price pays what the shop cannot know, but never less than nothing."""
    if countdown_now == countdown_at_sale or money_now is None:
        return False
    if price is None:
        return money_now >= money_before
    return money_now == money_before + price
