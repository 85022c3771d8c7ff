# Ctrl+Z voids the last entry: its line stays, a void line follows, and the
# total that "=" makes is the total of the entries left.
locale: pt_BR
keys: 10-3-^Z=
display: 10,00
tape:
|              10,00 -|
|               3,00 -|
|               3,00 V|
| 001                 |
|              10,00 T|
| ====================|
