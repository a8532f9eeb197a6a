-- Twin of branches.kivs: a million conditional calls, a third of them taken.
k = 0
s = 0
function ajoute(v)
  s = s + v
end
for i = 1, 1000 do
  for j = 1, 1000 do
    k = k + 1
    if math.fmod(k, 3) < 1 then
      ajoute(k)
    end
  end
end
print("s=" .. string.format("%d", s))
