# Time mode: F8 on a closed tape adds a separator; durations typed as digits
# are totalled as a duration, and the value display holds the seconds.
locale: pt_BR
keys: {F8}13045+4515=
display: 8160
tape:
| ====================|
|           01:30:45 +|
|           00:45:15 =|
| 002                 |
|           02:16:00 T|
| ====================|
