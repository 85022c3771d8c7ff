# Two voids in a row in the cents mode, in English: back one entry a press,
# then a total of the one left.
locale: en_US
cents: yes
keys: 1250+750+300+^Z^Z=
display: 12.50
tape:
|              12.50 +|
|               7.50 +|
|               3.00 +|
|               3.00 V|
|               7.50 V|
| 001                 |
|              12.50 T|
| ====================|
