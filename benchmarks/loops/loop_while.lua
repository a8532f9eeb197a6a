-- Twin of loop_while.kivs: 90,000 greatest common divisors by subtraction,
-- each loop going on while the two numbers differ.
s = 0
a = 0
for i = 1, 300 do
  a = a + 1
  b = a
  for j = 1, 300 do
    b = b + 1
    x = a
    y = b
    repeat
      if x > y then
        x = x - y
      else
        y = y - x
      end
    until x == y
    s = s + x
  end
end
print("s=" .. string.format("%d", s))
