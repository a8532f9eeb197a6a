-- Twin of calls.kivs: a million calls of a procedure with two arguments and a result.
function somme(a, b)
  return a + b - 2
end
s = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    s = somme(s, 3)
  end
end
print("s=" .. string.format("%d", s))
