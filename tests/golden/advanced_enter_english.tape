# The Advanced mode in English: Enter adds, "-" only sets the sign, and
# Num Lock on a zero entry turns the last operator into the total.
locale: en_US
enter: advanced
keys: 1.25\r2-\r{NumLock}
display: -0.75
tape:
|               1.25 +|
|              -2.00 =|
| 002                 |
|              -0.75 T|
| ====================|
