# awk -v count=N -f tests/random_cards.awk: N cards, the same on every run
# of one awk, one a line with its margin: whole numbers of 1 to 13 and now
# and then a fraction, at margins from 0 to 1. The Windows stage of CI and
# the page's comparison with the native program draw their cards here.
BEGIN {
  srand(24)
  split("0.001 0.5 1e-9 0 1", margins, " ")
  for (card = 1; card <= count; card++) {
    for (i = 1; i <= 4; i++)
      printf "%s ", rand() < 0.8 ? int(rand() * 13) + 1 : sprintf("%.3g", rand() * 30 - 5)
    printf "%s\n", margins[card % 5 + 1]
  }
}
