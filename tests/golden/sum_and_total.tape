# A sum closed by "=": entries, the count line, the total and the separator.
locale: pt_BR
keys: 12,5+7,5=
display: 20,00
tape:
|              12,50 +|
|               7,50 =|
| 002                 |
|              20,00 T|
| ====================|
