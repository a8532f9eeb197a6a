-- Twin of gcd_sum.kivs: the sum of the greatest common divisors of every pair up to 300, by Euclid.
somme = 0
for i = 1, 300 do
  for j = 1, 300 do
    local a, b = i, j
    repeat
      local r = math.fmod(a, b)
      a = b
      b = r
    until b == 0
    somme = somme + a
  end
end
print("somme=" .. string.format("%d", somme))
