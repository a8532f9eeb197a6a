-- Twin of loop_until.kivs: the steps of 20,000 sequences that halve even
-- numbers and triple odd ones, each loop ending when the number reaches 1.
s = 0
k = 1
for i = 1, 20000 do
  x = k
  repeat
    if math.fmod(x, 2) < 1 then
      x = x / 2
    else
      x = 3 * x + 1
    end
    s = s + 1
  until x < 2
  k = k + 1
end
print("s=" .. string.format("%d", s))
