-- Twin of sieve.kivs: 80 sieves of the primes up to 5,000, a call for each
-- prime found, which marks its multiples.
t = {}
n = 0
s = 0
function premier(v)
  n = n + 1
  s = s + v
  j = v * v
  if j < 5001 then
    for k = 1, (5000 - j) // v + 1 do
      t[j] = 1
      j = j + v
    end
  end
end
for round = 1, 80 do
  i = 0
  for k = 1, 5001 do
    t[i] = 0
    i = i + 1
  end
  i = 2
  for k = 1, 4999 do
    if t[i] < 1 then
      premier(i)
    end
    i = i + 1
  end
end
print("n=" .. string.format("%d", n))
print("s=" .. string.format("%d", s))
