-- Twin of condition.kivs: a million choices by one comparison and by two
-- joined by "or".
n = 0
s = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    n = n + 1
    if math.fmod(n, 7) < 3 then x = 1 else x = 2 end
    if n >= 500000 or math.fmod(n, 2) == 0 then y = 3 else y = 5 end
    s = s + x + y
  end
end
print("s=" .. string.format("%d", s))
